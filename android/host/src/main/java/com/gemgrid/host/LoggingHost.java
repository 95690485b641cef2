package com.gemgrid.host;

import java.util.logging.Logger;

/**
 * A host without store SDKs: it logs every operation and answers at once the way the desktop
 * host simulator does when its ads run to their end. Interstitials close well, rewarded
 * videos are earned, native ads and the banner are laid out at 300 and 112 pixels of a
 * 720-pixel-wide screen, scaled to the real width; an OPPO build (its identifier ends in
 * "nearme.gamecenter") gets its splash ad closed as soon as the game is up. With "no fill" on
 * every ad fails the way an SDK without ads reports it.
 */
public final class LoggingHost implements AdService, AnalyticsService, ToastService, AppService {
    /** What the host knows of the device and the build. */
    public static final class Settings {
        public String appId = "";
        public int screenWidth = 720;
        public boolean noFill = false;
        /** Run when the game asks to leave; the app finishes its activity here. */
        public Runnable onExit = () -> {};
        /** Where the log lines go; java.util.logging (logcat on Android) unless set. */
        public HostLog log = Logger.getLogger("gemgrid.host")::info;
    }

    static final String OPPO_SUFFIX = "nearme.gamecenter";
    static final String BANNER_SCENE = "Banner";
    private static final int REFERENCE_WIDTH = 720;
    private static final int NATIVE_HEIGHT = 300;
    private static final int BANNER_HEIGHT = 112;

    private final GameChannel game;
    private final Settings settings;

    public LoggingHost(GameChannel game, Settings settings) {
        this.game = game;
        this.settings = settings;
    }

    @Override
    public void gameUp() {
        log("the game is up");
        if (settings.appId.endsWith(OPPO_SUFFIX)) {
            log("splash ad shown and closed");
            game.send(new Json().put("Method", "CbAdSplashClose").toString());
        }
        if (settings.noFill) return;
        answerLayout("CbAdBannerShow", BANNER_SCENE, BANNER_HEIGHT);
    }

    @Override
    public void exitGame() {
        log("the player leaves the game");
        settings.onExit.run();
    }

    @Override
    public void show(String text, int time) {
        log("toast \"" + text + "\" (time " + time + ")");
    }

    @Override
    public void event(String category, String json) {
        log("analytics \"" + category + "\" " + (json == null ? "null" : "\"" + json + "\""));
        String page = pageOf(category);
        if (page != null) log("opens " + page);
    }

    @Override
    public void showInterstitial(String scene) {
        boolean shown = !settings.noFill;
        log(shown ? "interstitial \"" + scene + "\" shown" : "no interstitial for \"" + scene + "\"");
        game.send(result("CbAdInterstitialRst", scene, shown));
    }

    @Override
    public void showReward(String scene, String portal) {
        if (settings.noFill) {
            log("no rewarded video for \"" + scene + "\"");
            game.send(new Json().put("Method", "CbAdRewardNoFill").put("Scene", scene).toString());
            return;
        }
        log("rewarded video \"" + scene + "\" (" + portal + ") watched to the end");
        game.send(result("CbAdRewardRst", scene, true));
    }

    @Override
    public void showNative(String scene) {
        if (settings.noFill) {
            log("no native ad for \"" + scene + "\"");
            return;
        }
        answerLayout("CbAdNativeShow", scene, NATIVE_HEIGHT);
    }

    @Override
    public void hideNative(String scene) {
        log("native ad \"" + scene + "\" hidden");
    }

    private void answerLayout(String method, String scene, int referenceHeight) {
        int width = settings.screenWidth;
        int height = Math.round((float) referenceHeight * width / REFERENCE_WIDTH);
        log(method + " \"" + scene + "\" " + width + "x" + height);
        game.send(
                new Json()
                        .put("Method", method)
                        .put("Scene", scene)
                        .put("Width", width)
                        .put("Height", height)
                        .toString());
    }

    private static String result(String method, String scene, boolean ok) {
        return new Json().put("Method", method).put("Scene", scene).put("IsOk", ok ? 1 : 0).toString();
    }

    private static String pageOf(String category) {
        switch (category) {
            case "email":
                return "the mail form";
            case "privacy":
                return "the privacy policy";
            case "term_of_service":
                return "the terms of service";
            case "more":
                return "the page of more games";
            case "cadpa":
                return "the CADPA notice";
            default:
                return null;
        }
    }

    private void log(String line) {
        settings.log.line(line);
    }
}
