/*
 * Counts frame time once StartAdapt has set the flag, then adapts the UI layer, then the cameras,
 * and closes the window.
 */
#include "ui/UI_Resolution.h"

#include "engine/FieldVisitor.h"
#include "engine/Time.h"
#include "ui/CameraManager.h"
#include "ui/UILayer.h"

namespace td {

void UI_Resolution::Fields(engine::FieldVisitor& fields) {
    UIWindow::Fields(fields);
    fields("lifeTime", lifeTime);
}

void UI_Resolution::OnOpen() {
    startAdapt = false;
    lifeTimeCount = 0;
}

void UI_Resolution::Update() {
    if (!startAdapt) return;
    lifeTimeCount += engine::Time::DeltaTime();
    // The tolerance absorbs rounding in the summed frame times, so a count just short of lifeTime
    // does not cost another frame.
    if (lifeTimeCount + engine::Time::kTolerance < lifeTime) return;
    startAdapt = false;
    UILayer::Instance()->ResolutionAdaptor();
    CameraManager::Instance()->ResolutionAdaptor();
    Close();
}

} // namespace td
