package com.gemgrid.app;

import android.content.Context;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.util.Log;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * Copies the game's sprites and sounds out of the APK into the app's files, once per installed
 * version: the game reads its assets as plain files, on the phone as on the desktop.
 */
final class AssetInstaller {
    private static final String TAG = "gemgrid";
    private static final String[] FOLDERS = {"sprites", "sounds"};
    private static final String STAMP = ".version";

    private AssetInstaller() {}

    /** The folder holding sprites/ and sounds/. */
    static File install(Context context) {
        File dir = new File(context.getFilesDir(), "assets");
        String version = versionOf(context);
        File stamp = new File(dir, STAMP);
        if (version.equals(read(stamp))) return dir;
        try {
            for (String folder : FOLDERS) copy(context.getAssets(), folder, new File(dir, folder));
            try (OutputStream out = new FileOutputStream(stamp)) {
                out.write(version.getBytes(StandardCharsets.UTF_8));
            }
        } catch (IOException e) {
            // The game then logs each missing asset and runs without it.
            Log.e(TAG, "cannot copy the game's assets to " + dir, e);
        }
        return dir;
    }

    private static void copy(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            try (InputStream in = assets.open(path);
                    OutputStream out = new FileOutputStream(target)) {
                pump(in, out);
            }
            return;
        }
        if (!target.isDirectory() && !target.mkdirs()) throw new IOException("cannot make " + target);
        for (String child : children) copy(assets, path + "/" + child, new File(target, child));
    }

    private static String versionOf(Context context) {
        try {
            PackageInfo info =
                    context.getPackageManager().getPackageInfo(context.getPackageName(), 0);
            return info.versionName + "/" + info.lastUpdateTime;
        } catch (PackageManager.NameNotFoundException e) {
            return "";
        }
    }

    private static String read(File file) {
        try (InputStream in = new FileInputStream(file)) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            pump(in, bytes);
            return new String(bytes.toByteArray(), StandardCharsets.UTF_8);
        } catch (IOException e) {
            return null;
        }
    }

    // java.nio.file arrives only with Android 8; the game runs on 6.
    private static void pump(InputStream in, OutputStream out) throws IOException {
        byte[] buffer = new byte[64 * 1024];
        for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
    }
}
