package com.gemgrid.host;

/**
 * The app around the game: told when the game is up (a store SDK may then show its splash ad,
 * answered with "CbAdSplashClose", and its banner, "CbAdBannerShow"), and asked to leave.
 */
public interface AppService {
    void gameUp();

    void exitGame();
}
