/*
 * Checks the plain values that widgets keep for drawing code: a material stores named floats, an
 * image takes its kind from the setter called last, and a text numbers the changes to its content.
 */
#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "engine/widgets/material.h"
#include "engine/widgets/text.h"

namespace {

TEST(MaterialTest, KeepsOneValuePerParameterAndAnswersNothingForUnknownOnes) {
    engine::Material ring("ProductionRing");
    EXPECT_FALSE(ring.GetFloat("_Arc2").has_value());
    ring.SetFloat("_Arc2", 360.0f);
    ring.SetFloat("_Arc2", 90.0f);
    ASSERT_EQ(ring.Floats().size(), 1u);
    EXPECT_EQ(ring.GetFloat("_Arc2"), 90.0f);
    EXPECT_EQ(ring.Name(), "ProductionRing");
}

TEST(WidgetDrawingDataTest, ImageKindFollowsTheLastSetterAndTextCountsRealChanges) {
    engine::Image bar("bar_fill");
    EXPECT_EQ(bar.Type(), engine::ImageType::Simple);
    bar.SetBorder({20, 20, 20, 20});
    EXPECT_EQ(bar.Type(), engine::ImageType::Sliced);
    bar.SetFillMethod(engine::FillMethod::Radial360, 2, false);
    EXPECT_EQ(bar.Type(), engine::ImageType::Filled);
    EXPECT_EQ(bar.GetFillOrigin(), 2);
    EXPECT_FALSE(bar.FillClockwise());

    engine::Text text("a");
    const unsigned first = text.Revision();
    // Writing the string already held leaves the count alone, so code comparing revisions sees no
    // change; "b" below moves it by exactly one.
    text.SetText("a");
    EXPECT_EQ(text.Revision(), first);
    text.SetText("b");
    EXPECT_EQ(text.Revision(), first + 1);
}

}  // namespace
