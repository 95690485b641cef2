package com.gemgrid.host;

/**
 * Where the logging host writes its lines. Its own interface rather than java.util.function's
 * Consumer, which Android has only from version 7 on.
 */
public interface HostLog {
    void line(String text);
}
