// The progress bar template as built into the resources: frame, masked fill of 418 and marker.
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "support/EngineTest.h"

using namespace eng;

class ProgressBarTemplateTest : public EngineTest {};

TEST_F(ProgressBarTemplateTest, FrameThenAMaskedFillOf418ThenTheMarker) {
  GameObject* bar = engine->scenes().Instantiate("Prefabs/ProgressBar", &makeCanvas()->transform());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->name(), "ProgressBar");
  EXPECT_FALSE(bar->activeSelf());  // shown when its station's phase begins
  EXPECT_NE(bar->GetComponent<Image>(), nullptr);
  ASSERT_EQ(bar->transform().childCount(), 2);
  Transform& mask = *bar->transform().GetChild(0);
  EXPECT_NE(mask.gameObject().GetComponent<RectMask>(), nullptr);
  EXPECT_EQ(mask.rectSize().x, 418);
  EXPECT_EQ(mask.rectSize().y, 40);
  Transform* fill = mask.Find("Fill");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->rectSize().x, 418);
  EXPECT_EQ(fill->anchoredPosition().x, -418);  // empty; full at x 0
  Transform& marker = *bar->transform().GetChild(1);
  EXPECT_EQ(marker.gameObject().name(), "Marker");
  EXPECT_EQ(marker.anchoredPosition().x, -209);  // rides to 209 as the fill reaches 0
}
