/*
 * Keeps each notice's poster as a file named after its board number. download fetches the bytes,
 * and save lets them reach the disk only if the request succeeded and they decode as a picture.
 */
#include "lobby/notice/NoticeImageFile.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Image.h"
#include "lobby/notice/Notice.h"

using namespace engine;

namespace {

bool save(const HttpResponse& response, const std::filesystem::path& path) {
    log("response code: {}", response.code);
    if (!response.succeeded) {
        log("response failed");
        log("error buffer: {}", response.error);
        return false;
    }
    // The decoded image is only a test and is dropped; it keeps an error page, for instance, from
    // being stored as a poster.
    if (!Image::decode(response.body)) {
        log("{} is not a picture", response.tag);
        return false;
    }
    // Pictures are recognised by their content, so the bytes can stay in the format in which they came.
    return writeFile(path, response.body);
}

}  // namespace

std::filesystem::path NoticeImageFile::pathOf(const Notice& notice) {
    return Files::get().writableFolder() / fmt::format("notice_img_{}.jpg", notice.getBoardSeq());
}

bool NoticeImageFile::exists(const Notice& notice) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ignored;
    return std::filesystem::exists(pathOf(notice), ignored);
}

void NoticeImageFile::download(const Notice& notice, std::function<void()> saved) {
    // The path is worked out now and copied into the callback, which therefore does not need the
    // notice to outlive the request.
    const auto path = pathOf(notice);
    HttpClient::get().send({.url = notice.getBoardUrl(), .tag = path.filename()},
                           [path, saved = std::move(saved)](const HttpResponse& response) {
                               if (save(response, path) && saved) saved();
                           });
}
