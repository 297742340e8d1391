package com.minibox.player;

/**
 * The game's side of the Java bridge. The activity that runs the game stores itself in
 * {@link #currentActivity} before the native library starts; the native host then calls the activity's
 * methods by name (see {@link HostActivity}) and the activity answers through {@link #sendMessage}.
 */
public final class MiniboxPlayer {
    /** The running host activity; the native host reads it on every call. */
    public static Object currentActivity;

    private MiniboxPlayer() {}

    /**
     * Sends a message to the game object named objectName. Safe from any thread: the game delivers it
     * on its main thread at the start of the next frame.
     */
    public static native void sendMessage(String objectName, String method, String arg);
}
