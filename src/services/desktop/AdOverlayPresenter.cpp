#include "services/desktop/AdOverlayPresenter.h"

namespace com::kolta {
namespace {

class InvisibleOverlay : public AdOverlayPresenter {
public:
    void show(const std::string&, float) override {}
    void hide() override {}
};

std::shared_ptr<AdOverlayPresenter>& installedPresenter() {
    static std::shared_ptr<AdOverlayPresenter> presenter = std::make_shared<InvisibleOverlay>();
    return presenter;
}

}  // namespace

// Null is swapped for a fresh invisible overlay, so adOverlayPresenter() can always dereference
// the pointer. A reference taken from it earlier does not keep the old presenter alive.
void setAdOverlayPresenter(std::shared_ptr<AdOverlayPresenter> presenter) {
    installedPresenter() = presenter ? std::move(presenter) : std::make_shared<InvisibleOverlay>();
}

AdOverlayPresenter& adOverlayPresenter() {
    return *installedPresenter();
}

}  // namespace com::kolta
