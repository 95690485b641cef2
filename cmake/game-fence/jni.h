// The game sees no JNI: reach it through platform/ instead (see README.md here).
#error \
    "game/ includes <jni.h>: the game sees no JNI; use platform/ (store, ui, audio, host) instead"
