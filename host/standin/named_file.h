// Files the command reads by name (the document, the installation settings,
// the outside programs' result files): one way to open and read them all.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace standin {

// Whether a name that is a symbolic link is followed to the file it names
// (the document, the settings) or refused (a result file, which the outside
// program writes itself and never as a link).
enum class Links { kFollow, kRefuse };

// What a file of mode `mode` that is no regular file is, as a refusal names
// it: "is a directory", "is a named pipe (FIFO), not a regular file", ...
const char* NotRegularReason(mode_t mode);

// Opens the regular file at `path` for reading. Its kind is asked before it
// is opened (a named pipe would wait for a writer, a device read without
// end), the open never waits (the path may have become a pipe since), and
// the kind is asked again of the file opened. The descriptor is returned in
// blocking mode, closed on exec; -1 with `error` = "<path>: <why>".
int OpenRegularFile(const std::string& path, Links links, std::string& error);

// The whole of `fd` in one read of its size (a file that grows meanwhile is
// read on to its end), into a text of exactly that size. Past `max_bytes` it
// stops and says so in `too_large`; false also on a read error.
bool ReadAll(int fd, std::size_t max_bytes, std::string& text, bool& too_large);

// "<path>: is larger than the largest <what> read (<max_bytes> bytes)".
std::string TooLargeMessage(const std::string& path, const char* what, std::size_t max_bytes);

// OpenRegularFile and ReadAll of at most `max_bytes`; `what` names the file
// in the refusal of one too large ("document", "settings file"). `text` is
// left empty on failure.
bool ReadRegularFile(const std::string& path, Links links, std::size_t max_bytes, const char* what,
                     std::string& text, std::string& error);

// The most links a chain is followed through, as the system does.
constexpr int kLinkHopLimit = 40;

// The file `path` names at the end of the chain of symbolic links it starts
// (`path` itself when it is no link; the end need not exist). False with
// `error` for a chain past kLinkHopLimit (a loop) or a link that cannot be
// read.
bool ResolveLinks(const std::string& path, std::string& target, std::string& error);

}  // namespace standin
