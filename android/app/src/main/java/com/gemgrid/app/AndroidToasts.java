package com.gemgrid.app;

import android.app.Activity;
import android.widget.Toast;
import com.gemgrid.host.ToastService;

/** The host's toasts as Android toasts, shown on the UI thread. */
final class AndroidToasts implements ToastService {
    private final Activity activity;

    AndroidToasts(Activity activity) {
        this.activity = activity;
    }

    @Override
    public void show(String text, int time) {
        int length = time > 0 ? Toast.LENGTH_LONG : Toast.LENGTH_SHORT;
        activity.runOnUiThread(() -> Toast.makeText(activity, text, length).show());
    }
}
