package com.gemgrid.host;

/**
 * The analytics of a store SDK. The channel page's categories ("email", "privacy",
 * "term_of_service", "more", "cadpa") also ask the host to open the page they name.
 */
public interface AnalyticsService {
    /** json is null when the game passes none. */
    void event(String category, String json);
}
