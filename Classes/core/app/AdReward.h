#pragma once

class Json;

/// Shows a rewarded advert, and claims its reward once the Java side says that it was watched.
class AdReward {
public:
    void show(int kind);
    void receiveAdsSuccess() const;
    /// Takes the new totals from the server's answer to the claim.
    static void collect(const Json& reply);

private:
    int adKind_ = 0;
};
