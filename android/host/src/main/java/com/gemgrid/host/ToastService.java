package com.gemgrid.host;

/** Short texts shown over the game by the host. */
public interface ToastService {
    /** time as the game sends it: 0 for a short toast, more for a longer one. */
    void show(String text, int time);
}
