// Whole files, read and written so that a failure is never mistaken for success. Safe on any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace kavrix {

// Nothing when the path is not a regular file or cannot be read to its end.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);
std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path);

// Hands the file to `consume` piece by piece, and answers whether it was read to its end.
[[nodiscard]] bool ReadFileInPieces(const std::filesystem::path& path, const std::function<void(ByteView)>& consume);

enum class FileAccess { Default, OwnerOnly };

// Makes the folders, then replaces the file so that a kill at any moment leaves the old or the new content.
// Throws std::system_error, and leaves the old file, when that cannot be done.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         FileAccess access = FileAccess::Default);
void WriteFileAtomically(const std::filesystem::path& path, ByteView content, FileAccess access = FileAccess::Default);

// Renames a damaged file to "NAME.damaged", or "NAME.damaged.2" and so on, so that it can still be examined.
void SetFileAside(const std::filesystem::path& path);

// Whether a name from outside stays below the folder that it is appended to: it is not empty or absolute, and has no
// ".." segment, backslash or control character.
bool IsSafeRelativePath(std::string_view path);

}  // namespace kavrix
