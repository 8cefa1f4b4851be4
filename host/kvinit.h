// Host connectivity wrappers.
#pragma once

class CkvProject;

// 1 when the host disconnects streams itself through DisconnectStreamWrap.
int KvapipGetZRQWrap();
// Disconnects a stream from its source and/or sink items; nonzero when done.
int DisconnectStreamWrap(CkvProject* project, const char* stream, int class_id, int source,
                         int sink);
