package gemgrid.hosttest;

import com.gemgrid.host.HostBridge;
import com.gemgrid.host.LoggingHost;
import com.gemgrid.host.ToastService;
import java.util.ArrayList;
import java.util.List;

/**
 * Sets up the real host classes for the JNI host test: the logging host with the settings of a
 * build, its log lines kept here instead of going to java.util.logging.
 */
public final class HostProbe {
    private static final List<String> lines = new ArrayList<>();
    private static int exits;

    private HostProbe() {}

    public static synchronized void useLoggingHost(String appId, int screenWidth, boolean noFill) {
        lines.clear();
        exits = 0;
        LoggingHost.Settings settings = new LoggingHost.Settings();
        settings.appId = appId;
        settings.screenWidth = screenWidth;
        settings.noFill = noFill;
        settings.log = HostProbe::add;
        settings.onExit = HostProbe::exited;
        LoggingHost host = new LoggingHost(HostBridge.NATIVE, settings);
        HostBridge.install(host, host, host, host);
    }

    /** Toasts now fail inside the host; the rest stays as it was. */
    public static void breakToasts() {
        LoggingHost.Settings settings = new LoggingHost.Settings();
        settings.log = HostProbe::add;
        LoggingHost host = new LoggingHost(HostBridge.NATIVE, settings);
        ToastService broken =
                (text, time) -> {
                    throw new IllegalStateException("toast service down");
                };
        HostBridge.install(host, host, broken, host);
    }

    /** Every log line so far, one per line. */
    public static synchronized String lines() {
        return String.join("\n", lines);
    }

    public static synchronized int exits() {
        return exits;
    }

    private static synchronized void add(String line) {
        lines.add(line);
    }

    private static synchronized void exited() {
        ++exits;
    }
}
