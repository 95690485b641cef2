package com.gemgrid.app;

import android.os.Bundle;
import android.system.ErrnoException;
import android.system.Os;
import android.util.Log;
import com.gemgrid.host.HostBridge;
import com.gemgrid.host.LoggingHost;
import java.io.File;
import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's activity running libmain.so, started with the same command line as
 * the desktop program (the build's identifier and the data folder), with the game's assets as
 * files and the host services installed before the game makes its first call.
 */
public class GameActivity extends SDLActivity {
    private static final String TAG = "gemgrid";

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        File assets = AssetInstaller.install(this);
        try {
            Os.setenv("GEMGRID_ASSET_DIR", assets.getPath(), true);
        } catch (ErrnoException e) {
            Log.e(TAG, "cannot tell the game where its assets are", e);
        }
        installHost();
        super.onCreate(savedInstanceState);
    }

    // Without the store SDKs the logging host answers every ad; the toasts are real ones.
    private void installHost() {
        LoggingHost.Settings settings = new LoggingHost.Settings();
        settings.appId = getPackageName();
        settings.screenWidth = getResources().getDisplayMetrics().widthPixels;
        settings.onExit = () -> runOnUiThread(this::finish);
        settings.log = line -> Log.i(TAG, line);
        LoggingHost logging = new LoggingHost(HostBridge.NATIVE, settings);
        HostBridge.install(logging, logging, new AndroidToasts(this), logging);
    }

    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "main"};
    }

    @Override
    protected String[] getArguments() {
        return new String[] {
            "--app-id", getPackageName(), "--data-dir", new File(getFilesDir(), "data").getPath()
        };
    }
}
