package com.minibox.test;

import com.minibox.player.MiniboxPlayer;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** A host activity for the native bridge's tests: records every call by name and arguments. */
public class TestActivity {
    private static final List<String> calls = new ArrayList<>();

    private static synchronized void record(String call) {
        calls.add(call);
    }

    /** The calls made so far, joined by '|', and forgets them. */
    public static synchronized String takeCalls() {
        String joined = String.join("|", calls);
        calls.clear();
        return joined;
    }

    public void ShowYS() {
        record("ShowYS");
    }

    /** Grants the reward from a thread of its own, as a real video SDK calls back. */
    public void ShowVideo() throws InterruptedException {
        record("ShowVideo");
        Thread sender = new Thread(() -> MiniboxPlayer.sendMessage("ShowADManager", "RewardCallBack", "watched"));
        sender.start();
        sender.join();
    }

    public void Echo(String text) {
        record("Echo:" + text);
    }

    public void SetEmail(String objectName, String replyMethod, String testValue) {
        record("SetEmail:" + objectName + "," + replyMethod + "," + testValue);
        MiniboxPlayer.sendMessage(objectName, replyMethod, "support");
    }

    private static WeakReference<String> held = new WeakReference<>(null);

    /** Keeps only a weak reference to its argument, so a test can see whether native code still holds it. */
    public void Hold(String text) {
        held = new WeakReference<>(text);
    }

    /** True when the last argument of Hold is gone after a full collection. */
    public static boolean heldCollected() {
        for (int i = 0; i < 5 && held.get() != null; ++i) {
            System.gc();
        }
        return held.get() == null;
    }

    public void Refuse() {
        throw new IllegalStateException("refused by host");
    }
}
