/*
 * Steps through a list of slides, keeping at most one active, and hands over to IntroController
 * when the list runs out. SlideEnd only starts the fade; the index moves on later, when the fade's
 * clip calls AnimatorPlayNextSlide. slidesArray and currentSlideIndex are the shared state, and
 * showSlide turns them into what is visible.
 */
#include "menus/intro/AnimationIntroController.h"

#include "core/scenes/ScreenFaderController.h"
#include "menus/intro/IntroController.h"
#include "menus/intro/SlideIntroController.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"

namespace zarn {

// SlideEnd and AnimatorPlayMusic need no entry here, since SlideIntroController calls them
// directly.
void AnimationIntroController::describe(Schema<AnimationIntroController>& s) {
    s.field("vibCounter", &AnimationIntroController::vibCounter)
        .field("currentSlideIndex", &AnimationIntroController::currentSlideIndex)
        .method("StartSlideShow", &AnimationIntroController::StartSlideShow)
        .method("AnimatorPlayNextSlide", &AnimationIntroController::AnimatorPlayNextSlide)
        .method("endAnimation", &AnimationIntroController::endAnimation)
        .method("BlackScreen", &AnimationIntroController::BlackScreen);
}

void AnimationIntroController::onStart() {
    mainCamera = Camera::main();
    introController = World::current().findOfType<IntroController>();
    gameManager = GameManagerScript::Instance();
    audioSource = object().get<AudioSource>();
    animator = object().get<Animator>();
    std::vector<SlideIntroController*> slides;
    object().getAllInChildren(slides, true);
    slidesArray.clear();
    for (SlideIntroController* slide : slides) slidesArray.emplace_back(slide);
    // An index loaded from content is overwritten, so the show opens on the first slide.
    currentSlideIndex = 0;
    showSlide();
}

void AnimationIntroController::showSlide() {
    for (auto& slide : slidesArray)
        if (auto* s = slide.tryGet()) s->object().setActive(false);
    // All slides are hidden by now, so an index out of range, or an empty list, leaves none
    // visible.
    if (currentSlideIndex < 0 || currentSlideIndex >= static_cast<int>(slidesArray.size())) return;
    if (auto* s = slidesArray[static_cast<size_t>(currentSlideIndex)].tryGet()) s->object().setActive(true);
}

void AnimationIntroController::StartSlideShow() {
    currentSlideIndex = 0;
    showSlide();
}

// With three slides the index goes 0, 1, 2; the third call makes it 3 and ends the show. showSlide
// is not called then, so the last slide stays active during the way out.
void AnimationIntroController::AnimatorPlayNextSlide() {
    ++currentSlideIndex;
    if (currentSlideIndex < static_cast<int>(slidesArray.size())) {
        showSlide();
        return;
    }
    endShow();
}

void AnimationIntroController::endShow() {
    // The curtain holds where the fade left it while the scene fades out over it.
    if (auto* a = animator.tryGet()) a->speed = 0.0f;
    endAnimation();
}

void AnimationIntroController::endAnimation() {
    if (auto* intro = introController.tryGet()) intro->PlayNextScene();
}

void AnimationIntroController::BlackScreen() {
    if (Object* fader = World::current().find("ScreenFader"))
        if (auto* controller = fader->get<ScreenFaderController>()) controller->setTopFade(1.0f);
}

void AnimationIntroController::SlideEnd() {
    if (auto* a = animator.tryGet()) a->play(fadeState);
}

void AnimationIntroController::AnimatorPlayMusic() {
    AudioSource* music = audioSource.tryGet();
    if (!music) return;
    // Read at the moment of playing; without a manager the source keeps its own volume.
    if (auto* manager = gameManager.tryGet()) music->setVolume(manager->settings.MusicVolume);
    music->play();
}

}  // namespace zarn
