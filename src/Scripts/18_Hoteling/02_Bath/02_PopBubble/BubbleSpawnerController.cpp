/*
 * Runs the bubble game from the first spawner to the full gauge. InitSpawners starts everything,
 * and after that each popped bubble reports to CountPopBubble, which raises the pace once and
 * fills the gauge. The full gauge, not the number of pops, ends the game.
 */
#include "Scripts/18_Hoteling/02_Bath/02_PopBubble/BubbleSpawnerController.h"

#include "Scripts/18_Hoteling/02_Bath/HotelBathActivity.h"

namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble {

REGISTER_COMPONENT(BubbleSpawnerController);

void BubbleSpawnerController::Describe(Fields<BubbleSpawnerController>& fields) {
    REQUIRED_FIELDS(popBubbleSpawners, popBubblePref, bathAtlas, bubbleGauge);
}

void BubbleSpawnerController::InitSpawners() {
    bubbleGauge->GaugeIn();
    PlaySound("hotel_3_bubble");
    for (const Ref<PopBubbleSpawner>& spawner : popBubbleSpawners) {
        spawner->Init(this, popBubblePref, bathAtlas);
        spawner->ActiveSpawner(true);
    }
}

void BubbleSpawnerController::CountPopBubble() {
    // Tested for equality, so the change happens on the tenth pop alone and not again on the
    // eleventh.
    if (++_popCount == kSpeedUpPops) {
        for (const Ref<PopBubbleSpawner>& spawner : popBubbleSpawners) {
            spawner->SetSpawnTerm(kFastTerm);
            spawner->SetBubbleSpeed(kFastSpeed);
            // The calls above set the spawner's own pace; this one passes the new speed to bubbles
            // already rising.
            spawner->RefreshPopBubbleMoveSpeed(kFastSpeed);
        }
    }
    bubbleGauge->FillGauge(1, {this, [this](int value) {
                                   // The callback receives the gauge's value, and anything short
                                   // of full leaves the game running.
                                   if (value != Gauge::kFull) return;
                                   bubbleGauge->bGaugeIn = false;
                                   bubbleGauge->GaugeOut();
                                   for (const Ref<PopBubbleSpawner>& spawner : popBubbleSpawners) {
                                       spawner->ActiveSpawner(false);
                                   }
                                   CurrentActivity<HotelBathActivity>()->EndPopBubble();
                               }});
}

}  // namespace Pomuru_Vetaria::Scripts::_18_Hoteling::_02_Bath::_02_PopBubble
