#pragma once

#include <QString>
#include <string>
#include <string_view>

// The invariants the fuzzers hold the engine to, shared with the test suite so that every
// input that ever broke one is run again by the normal tests. Each check returns "" when
// the input keeps them all, else what broke.
namespace crayonix::fuzz {

/// A script read from any bytes: written back, it reads back to itself; it renders, plays
/// step by step as the playback timer plays it and ends on the rendered picture; every
/// transform keeps its lines, their kinds and the round trip, and renders.
std::string checkScript(std::string_view input);

/// Any bytes as a picture, optionally followed by PictureScriptSeparator and a script beside
/// it, opened as the editor opens them (without widgets): a failure names the file; an
/// opened drawing saved and opened again gives the same picture and script.
std::string checkPicture(std::string_view input, const QString& folder);
inline constexpr std::string_view PictureScriptSeparator = "\n--script--\n";

/// Any bytes as a recovery journal, read as it is and again with every record's checksum made
/// right (so that changed bytes reach the records): the replay stays within its limits, every
/// canvas it gives can be made, a picture under the strokes comes back from a copy that decodes
/// or from no copy at all, and the drawing restores onto a canvas of its size.
std::string checkJournal(std::string_view input);

} // namespace crayonix::fuzz
