package com.gemgrid.host;

/**
 * The ads of a store SDK. Each request is answered later through the {@link GameChannel}: an
 * interstitial with "CbAdInterstitialRst", a rewarded video with "CbAdRewardRst" (IsOk 1 when
 * earned) or "CbAdRewardNoFill", a native ad with "CbAdNativeShow" and its laid-out size in
 * screen pixels.
 */
public interface AdService {
    void showInterstitial(String scene);

    void showReward(String scene, String portal);

    void showNative(String scene);

    void hideNative(String scene);
}
