package com.gemgrid.host;

/** The way back to the game: one JSON object as text per message, from any thread. */
public interface GameChannel {
    void send(String json);
}
