package gemgrid.hosttest;

import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the host SDK's bridge class in the JNI channel's test: it records every call
 * the game makes and can answer one method with a message, sent from a thread of its own as a
 * real SDK would.
 */
public final class HostBridge {
    private static final class Call {
        final int sequence;
        final String method;
        final String[] args;

        Call(int sequence, String method, String[] args) {
            this.sequence = sequence;
            this.method = method;
            this.args = args;
        }
    }

    private static final List<Call> calls = new ArrayList<>();
    private static Thread lastCaller;
    private static String answerMethod;
    private static String answerJson;

    private HostBridge() {}

    /** Registered by the game's channel; callable from any thread. */
    public static native void OnMsgByNative(String json);

    public static synchronized void OnMsgByGame(int sequence, String method, String[] args) {
        calls.add(new Call(sequence, method, args));
        lastCaller = Thread.currentThread();
        if ("Throw".equals(method)) {
            throw new IllegalStateException("host refused " + method);
        }
        if (method.equals(answerMethod)) {
            sendFromThreads(1, 1, answerJson);
        }
    }

    /** From now on a call of method is answered with json. */
    public static synchronized void answer(String method, String json) {
        answerMethod = method;
        answerJson = json;
    }

    /** Sends json from each of threads threads, each times times, and waits for them. */
    public static void sendFromThreads(int threads, int times, String json) {
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            Thread thread = new Thread(() -> {
                for (int i = 0; i < times; ++i) {
                    OnMsgByNative(json);
                }
            });
            thread.start();
            started.add(thread);
        }
        for (Thread thread : started) {
            try {
                thread.join();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            }
        }
    }

    /** Whether the thread of the last call still runs, as Java sees it. */
    public static synchronized boolean lastCallerAlive() {
        return lastCaller != null && lastCaller.isAlive();
    }

    public static synchronized void clear() {
        calls.clear();
        lastCaller = null;
        answerMethod = null;
        answerJson = null;
    }

    public static synchronized int count() {
        return calls.size();
    }

    public static synchronized int sequenceAt(int i) {
        return calls.get(i).sequence;
    }

    public static synchronized String methodAt(int i) {
        return calls.get(i).method;
    }

    public static synchronized String[] argsAt(int i) {
        return calls.get(i).args;
    }
}
