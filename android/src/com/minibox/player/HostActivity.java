package com.minibox.player;

/**
 * The methods the game calls on the host activity, by name. Every method returns at once; the host
 * answers only through {@link MiniboxPlayer#sendMessage}.
 *
 * <ul>
 *   <li>ShowVideo: after a rewarded video was watched to the end, send "RewardCallBack" to
 *       "ShowADManager"; send nothing when the video is closed without reward.</li>
 *   <li>Vibrate: one short pulse of the vibrator; the game calls it only while the player's vibration
 *       switch is on.</li>
 *   <li>SetEmail, SetMoreGame, SetPolicy, SetZhuxiao (objectName, replyMethod, testValue): answer by
 *       sending replyMethod to objectName with "-1" when the entry is not offered, otherwise its value
 *       (for the e-mail entry, the mailbox name before the at sign).</li>
 * </ul>
 */
public interface HostActivity {
    void ShowYS();
    void ShowVideo();
    void ShowCtrl();
    void ShowPause();
    void ShowStartGame();
    void ShowDie();
    void CleanPackageData();
    void Exit();
    void Time();
    void Vibrate();

    void SetEmail(String objectName, String replyMethod, String testValue);
    void SetMoreGame(String objectName, String replyMethod, String testValue);
    void SetPolicy(String objectName, String replyMethod, String testValue);
    void SetZhuxiao(String objectName, String replyMethod, String testValue);
    void MoreGame();
    void Policy();
    void Zhuxiao();
}
