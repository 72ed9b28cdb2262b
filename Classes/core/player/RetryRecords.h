#pragma once

#include <array>
#include <optional>
#include <vector>

/// The side of UserInfo that remembers, across restarts, what the server did not confirm.
class RetryRecords {
public:
    /// Inventory numbers.
    struct EquipFailInfo {
        int head = 0;
        int body = 0;
        int leg = 0;
        int weapon = 0;

        bool operator==(const EquipFailInfo&) const = default;
    };

    /// A stage-clear report, in the order of its request.
    struct SingleClearFailInfo {
        int first = 0;
        int second = 0;
        bool flag = false;
        std::array<int, 6> values{};
        std::vector<int> list;

        bool operator==(const SingleClearFailInfo&) const = default;
    };

    bool checkFailApi() const { return equipFailure_ || !clearFailures_.empty(); }

    const std::optional<EquipFailInfo>& getEquipFailInfo() const { return equipFailure_; }
    void setEquipFailInfo(std::optional<EquipFailInfo> record) { equipFailure_ = record; }
    void setEquipFailInfo(int head, int body, int leg, int weapon) { equipFailure_ = {head, body, leg, weapon}; }
    /// While there is a record, stores what the local player wears now.
    void saveLocalEquipParts() const;
    static std::optional<EquipFailInfo> loadLocalEquipParts();
    void initLocalEquipParts();
    /// What a screen does when the server refuses the local player's change of equipment: records and stores it.
    void recordEquipFailure();
    static void requestPartsEquip(const EquipFailInfo& record);

    const std::vector<SingleClearFailInfo>& getSingleClearFailInfoList() const { return clearFailures_; }
    void setSingleClearFailInfoList(std::vector<SingleClearFailInfo> list) { clearFailures_ = std::move(list); }
    void failRequestSingleClear(SingleClearFailInfo report);
    void saveFailSingleStageClearInfo() const;
    static std::vector<SingleClearFailInfo> loadFailSingleStageClearInfo();
    void initLocalSingleClear();

private:
    std::optional<EquipFailInfo> equipFailure_;
    std::vector<SingleClearFailInfo> clearFailures_;
};
