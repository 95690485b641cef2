package com.gemgrid.host;

import java.util.logging.Level;
import java.util.logging.Logger;

/**
 * The host SDK's end of the game's bridge. The game calls {@link #OnMsgByGame} for every
 * operation, on its main thread; this class hands the operation to the ad, analytics, toast or
 * app service. The services answer through {@link #send}, which reaches the game's native
 * {@link #OnMsgByNative} from any thread.
 *
 * <p>The game's JNI channel finds this class and both methods by name (JniBridgeNames on the
 * native side): renaming or moving them breaks the game's host calls.
 *
 * <p>Until the app installs its services, the logging host answers as the desktop host
 * simulator does.
 */
public final class HostBridge {
    private static final Logger LOG = Logger.getLogger("gemgrid.host");

    /** Calls the game's native side; used when nothing else was installed. */
    public static final GameChannel NATIVE = HostBridge::OnMsgByNative;

    private static volatile AdService ads;
    private static volatile AnalyticsService analytics;
    private static volatile ToastService toasts;
    private static volatile AppService app;

    static {
        LoggingHost logging = new LoggingHost(NATIVE, new LoggingHost.Settings());
        install(logging, logging, logging, logging);
    }

    private HostBridge() {}

    /** Registered by the game's JNI channel when it opens; callable from any thread. */
    public static native void OnMsgByNative(String json);

    /** Sends one message to the game. */
    public static void send(String json) {
        OnMsgByNative(json);
    }

    /** Installs the services of the store build; call before the game starts. */
    public static void install(
            AdService ads, AnalyticsService analytics, ToastService toasts, AppService app) {
        HostBridge.ads = ads;
        HostBridge.analytics = analytics;
        HostBridge.toasts = toasts;
        HostBridge.app = app;
    }

    /**
     * One operation of the game. args may be shorter than the operation needs or hold nulls;
     * missing texts read as "". A failing service is logged and never reaches the game.
     */
    public static void OnMsgByGame(int sequence, String method, String[] args) {
        try {
            if (!dispatch(method == null ? "" : method, args == null ? new String[0] : args)) {
                LOG.warning("#" + sequence + " " + method + " is no host method; ignored");
            }
        } catch (RuntimeException e) {
            LOG.log(Level.SEVERE, "#" + sequence + " " + method + " failed in the host", e);
        }
    }

    private static boolean dispatch(String method, String[] args) {
        switch (method) {
            case "AppLogo":
                app.gameUp();
                return true;
            case "AppGameExit":
                app.exitGame();
                return true;
            case "AppToast":
                toasts.show(text(args, 0), number(text(args, 1)));
                return true;
            case "AppAnaly":
                analytics.event(text(args, 0), args.length > 1 ? args[1] : null);
                return true;
            case "AdInterstitialShow":
                ads.showInterstitial(text(args, 0));
                return true;
            case "AdRewardShow":
                ads.showReward(text(args, 0), text(args, 1));
                return true;
            case "AdNativeShow":
                ads.showNative(text(args, 0));
                return true;
            case "AdNativeHide":
                ads.hideNative(text(args, 0));
                return true;
            default:
                return false;
        }
    }

    private static String text(String[] args, int i) {
        return i < args.length && args[i] != null ? args[i] : "";
    }

    // The game writes plain decimal digits; anything else counts as 0.
    private static int number(String text) {
        try {
            return Integer.parseInt(text.trim());
        } catch (NumberFormatException e) {
            return 0;
        }
    }
}
