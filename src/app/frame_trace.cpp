/*
 * Holds the observer NoteFrameCall forwards to; null means no tracing.
 */
#include "app/frame_trace.h"

FrameCallObserver frameCallObserver = nullptr;
