// The random layout of one round-phase draw: one long stick, one short
// stick and, in round phases 1 to 3, "M" fillers in every other slot.

#include <array>

#include "game/frmosk.h"

namespace kelvora {

namespace {

// Slots per round phase 1 to 5.
constexpr std::array<int, 5> kSlots{5, 4, 3, 2, 2};

constexpr int kStickXXL = 0, kStickXL = 3, kStickL = 6, kStickM = 9, kStickS = 13, kStickXS = 16;
constexpr std::array<int, 3> kFillers{9, 10, 11};

// Slots stand 480 twips apart, centred under the hide bar at 5347.5.
constexpr int slotLeft(int slot, int slots) { return 5160 + 480 * slot - 240 * (slots - 1); }

}  // namespace

void Frmosk::roundphasearv(int phase) {
    const int n = kSlots[phase - 1];
    const bool twoSticks = phase >= 4;
    state_.phasenumber = static_cast<std::int16_t>(phase);
    state_.drawnumber += 1;
    state_.xxlkind = Xxlkind::xxlplain;

    int longSlot = 0, shortSlot = 0;
    do {
        longSlot = rollbelow(n);
        shortSlot = rollbelow(n);
    } while (longSlot == shortSlot);

    int longStick = kStickL;
    const int first15 = rollbelow(15);
    const int second15 = rollbelow(15);
    if (first15 == second15) {
        longStick = kStickXXL;
        state_.xxlkind = static_cast<Xxlkind>(rollbelow(3));
    } else {
        longStick = rollbelow(5) == 0 ? kStickXL : kStickL;
    }

    const int first20 = rollbelow(20);
    const int second20 = rollbelow(20);
    int shortStick = first20 == second20 ? kStickXS : kStickS;

    if (twoSticks) {
        // This roll turns an "S" into an "M" four times in five. An "XS" keeps
        // its place: both phases pay for it and list it in their prize tables.
        const int sizeRoll = rollbelow(5);
        if (shortStick == kStickS && sizeRoll != 0) shortStick = kStickM;
    }

    for (int slot = 0; slot < n; ++slot) {
        const int left = slotLeft(slot, n);
        if (slot == longSlot) {
            layStick(longStick, left);
        } else if (slot == shortSlot) {
            layStick(shortStick, left);
        } else {
            for (int filler : kFillers) {
                if (!c(ControlName::Picstick, filler).visible()) {
                    layStick(filler, left);
                    break;
                }
            }
        }
    }

    c(ControlName::Pichidebar, 1).show();
    c(ControlName::Pichidebar, 0).hide();
}

}  // namespace kelvora
