#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// Files. A relative path lies in the assets, an absolute one stands as it is. Any thread may call these.
namespace engine::files {

/// For the host, before the game starts.
void setAssetsPath(const std::string& folder);
void setWritablePath(const std::string& folder);
/// Absolute, and ends in "/".
std::string getWritablePath();

std::string fullPath(const std::string& path);
bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);
/// Writes a draft (beside the file, unless one is named) and renames it, so that a failure leaves the old file whole.
/// Whatever is at the draft's name first goes, a link too, and not what it leads to. Should a folder have taken the
/// name of the file or of its draft, it is moved aside (`moveAsideAFolder`) and the write made once more.
bool write(const std::string& path, std::string_view bytes, const std::string& draftPath = {});
/// The draft that `write` writes first: the one named, or else the file's name with ".part" after it.
std::string draftOf(const std::string& path, const std::string& draftPath = {});
/// The name, of the file's and of its draft's, that a folder still holds, as one that could not be moved aside; empty
/// when neither.
std::string inTheWayOf(const std::string& path, const std::string& draftPath = {});
/// Empties the file, fills it, and waits until the bytes are on the disk.
bool writeInPlace(const std::string& path, std::string_view bytes);
/// The names of the files directly in a folder, sorted.
std::vector<std::string> list(const std::string& folder);
/// The first of `path` + `suffix`, then with 2, 3... after it, at which nothing stands, be it a folder or a broken
/// link: where something is moved aside, so that it displaces nothing set aside before.
std::string freeNameBeside(const std::string& path, const std::string& suffix);
/// Where a folder (not a link to one) has taken the name, moves it to a free name beside it, as a damaged file is set
/// aside, for it may hold something of the player's. True when it moved something; otherwise false, and `errno` is as
/// it was when no folder stands in the way.
bool moveAsideAFolder(const std::string& path);
/// Up to and including the last "/"; empty without one.
std::string folderOf(const std::string& path);

} // namespace engine::files
