#pragma once

#include <filesystem>
#include <functional>

class Notice;

/// A notice's poster in the writable folder.
namespace NoticeImageFile {

std::filesystem::path pathOf(const Notice& notice);
bool exists(const Notice& notice);
/// Fetches the poster, and calls `saved` once it is on the disk. A failure is logged and leaves no file.
void download(const Notice& notice, std::function<void()> saved = {});

}  // namespace NoticeImageFile
