/*
 * Keeps two kinds of unconfirmed request in memory and as text in the key-value store: a change of
 * equipment and a list of stage-clear reports. Recording a failure updates memory first and then
 * writes the store. The load functions are static and only return what they read, so the caller
 * must hand the result to the matching setter before this object knows of it.
 */
#include "core/player/RetryRecords.h"

#include <fmt/format.h>

#include "core/net/ServerRequest.h"
#include "core/player/UserInfo.h"
#include "core/text/StringUtils.h"
#include "engine/io/KeyValueStore.h"

using namespace engine;

namespace {

/// "head:body:leg:weapon".
constexpr std::string_view kEquipKey = "user_equip_fail_parts";
/// Reports joined by "!", each nine numbers and a list joined by ":", the list's numbers joined by "@".
constexpr std::string_view kSingleClearKey = "user_single_clear_fail";
constexpr std::size_t kReportNumbers = 9;

RetryRecords::SingleClearFailInfo parseReport(std::string_view text) {
    std::vector<std::string> pieces = StringUtils::tokenize(text, ":");
    // Guarantees ten pieces, so the fixed positions below exist even for a short text or one whose
    // list is empty. For example, "1:2:1:3:4:5:6:7:8:21@22" gives first 1, second 2, flag true,
    // values 3 to 8 and the list 21, 22.
    pieces.resize(kReportNumbers + 1);
    RetryRecords::SingleClearFailInfo report{.first = StringUtils::toInt(pieces[0]),
                                             .second = StringUtils::toInt(pieces[1]),
                                             .flag = StringUtils::toInt(pieces[2]) == 1,
                                             .list = StringUtils::toIntList(pieces.back(), "@")};
    // Positions 3 to 8 fill the six values exactly; the last piece is the list and is left out.
    std::transform(pieces.begin() + 3, pieces.end() - 1, report.values.begin(), StringUtils::toInt);
    return report;
}

std::array<int, 4> wornInvenSeqs() {
    const Avatar* avatar = UserInfo::getInstance().getAvatar();
    return avatar != nullptr ? avatar->getInvenSeqs() : std::array<int, 4>{};
}

}  // namespace

void RetryRecords::saveLocalEquipParts() const {
    // The numbers come from the avatar, not from the record, which only decides whether anything
    // is written.
    if (equipFailure_) KeyValueStore::get().setString(kEquipKey, fmt::to_string(fmt::join(wornInvenSeqs(), ":")));
}

std::optional<RetryRecords::EquipFailInfo> RetryRecords::loadLocalEquipParts() {
    const std::string text = KeyValueStore::get().getString(kEquipKey);
    if (text.empty()) return std::nullopt;
    std::vector<int> numbers = StringUtils::toIntList(text, ":");
    // Missing numbers become 0, so a short text cannot make the reads below run past the end.
    numbers.resize(kWornPartTypes.size());
    return EquipFailInfo{numbers[0], numbers[1], numbers[2], numbers[3]};
}

void RetryRecords::initLocalEquipParts() {
    equipFailure_.reset();
    KeyValueStore::get().setString(kEquipKey, "");
}

void RetryRecords::recordEquipFailure() {
    const auto [head, body, leg, weapon] = wornInvenSeqs();
    // The record has to be set before saving, since saveLocalEquipParts writes nothing without
    // one.
    setEquipFailInfo(head, body, leg, weapon);
    saveLocalEquipParts();
}

void RetryRecords::requestPartsEquip(const EquipFailInfo& record) {
    const RequestParams outfit{{"inven_seqs:1", std::to_string(record.head)},
                               {"inven_seqs:2", std::to_string(record.body)},
                               {"inven_seqs:3", std::to_string(record.leg)},
                               {"inven_seqs:4", std::to_string(record.weapon)}};
    // In the general slot, a screen would take the reply for that of a change of its own.
    ServerRequest::getInstance().doPost(&UserInfo::getInstance(), api::kUserWearItem, withLoginToken(outfit),
                                        [](const ApiReply&) {});
}

void RetryRecords::failRequestSingleClear(SingleClearFailInfo report) {
    clearFailures_.push_back(std::move(report));
    saveFailSingleStageClearInfo();
}

void RetryRecords::saveFailSingleStageClearInfo() const {
    // An empty list leaves the stored text as it is; clearing that is the task of
    // initLocalSingleClear.
    if (clearFailures_.empty()) return;
    std::vector<std::string> reports;
    for (const auto& report : clearFailures_) {
        // The flag is written as 1 or 0, because parseReport accepts only 1 as true. The order and
        // separators must match parseReport too.
        reports.push_back(fmt::format("{}:{}:{:d}:{}:{}", report.first, report.second, report.flag,
                                      fmt::join(report.values, ":"), fmt::join(report.list, "@")));
    }
    // Replaces the whole stored text, so reports from an earlier run must be back in
    // clearFailures_ before a new failure is saved, or they are lost.
    KeyValueStore::get().setString(kSingleClearKey, fmt::to_string(fmt::join(reports, "!")));
}

std::vector<RetryRecords::SingleClearFailInfo> RetryRecords::loadFailSingleStageClearInfo() {
    std::vector<SingleClearFailInfo> reports;
    for (const std::string& text : StringUtils::tokenize(KeyValueStore::get().getString(kSingleClearKey), "!")) {
        reports.push_back(parseReport(text));
    }
    return reports;
}

void RetryRecords::initLocalSingleClear() {
    clearFailures_.clear();
    KeyValueStore::get().setString(kSingleClearKey, "");
}
