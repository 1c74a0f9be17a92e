#pragma once

#include <QString>
#include <array>
#include <optional>

// A budget account as a clerk types it into a masked account field: the
// first twelve parts of the thirteen-part code (URS, PEM, ORG, PRG, KGT, DIN,
// BID, PEND, PAD, PJK, AYT, JEN; SUB is not typed), separated by hyphens, the
// positions left open read as blanks: "1-20- 1-20-26-0-0-4-1-1-08-01".
namespace payments {

struct TypedAccount {
    enum Part { Urs, Pem, Org, Prg, Kgt, Din, Bid, Pend, Pad, Pjk, Ayt, Jen, Count };
    std::array<int, Count> parts{};
    int part(Part p) const { return parts[p]; }
};

// The account typed; nothing when it is not filled: a part left open or not
// a whole number, not twelve parts, or a sub-kind (JEN) typed under the tax
// kind (AYT) 0. AYT and JEN both 0 are filled (an account of its own).
std::optional<TypedAccount> ReadTypedAccount(const QString &text);

} // namespace payments
