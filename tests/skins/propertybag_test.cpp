// The stored property set of the picture controls.
#include "skins/propertybag.h"

#include <gtest/gtest.h>

#include <QImage>

using skins::PropertyBag;

namespace {

TEST(PropertyBagTest, LeavesDefaultsOutAndReadsKeysInAnyCase) {
    PropertyBag bag;
    bag.writeProperty("isButtonDown", true, false);
    bag.writeProperty("Caption", QString(), QString());
    bag.writeProperty("Max", 12, 0);
    EXPECT_EQ(bag.keys(), (QStringList{"isButtonDown", "Max"}));
    EXPECT_TRUE(bag.readProperty("IsButtonDown", false).toBool());
    EXPECT_EQ(bag.readProperty("Caption", "none").toString(), "none");
    // Writing a key again replaces it; writing its default removes it.
    bag.writeProperty("max", 0, 0);
    EXPECT_EQ(bag.keys(), QStringList{"isButtonDown"});
}

TEST(PropertyBagTest, SurvivesItsBytesWithPicturesAndRefusesOtherBytes) {
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    PropertyBag bag;
    bag.writeProperty("Picture", picture, QVariant());
    bag.writeProperty("Value", 7, 0);
    const auto restored = PropertyBag::fromBytes(bag.toBytes());
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->keys(), bag.keys());
    EXPECT_EQ(restored->readProperty("picture", QVariant()).value<QImage>().pixelColor(2, 1),
              QColor(10, 20, 30));
    EXPECT_EQ(restored->readProperty("Value", 0).toInt(), 7);

    EXPECT_FALSE(PropertyBag::fromBytes(QByteArray("not a bag")).has_value());
    EXPECT_FALSE(PropertyBag::fromBytes(bag.toBytes().left(20)).has_value());
}

// No picture is the default of every picture property: never written, and writing it
// removes a picture written before.
TEST(PropertyBagTest, WritesOnlyRealPictures) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    PropertyBag bag;
    bag.writePicture("ThumbPic", QImage());
    EXPECT_TRUE(bag.isEmpty());
    bag.writePicture("ThumbPic", picture);
    EXPECT_EQ(bag.readPicture("thumbpic").pixelColor(1, 1), QColor(Qt::red));
    EXPECT_TRUE(bag.readPicture("PrevUpPic").isNull());
    bag.writePicture("ThumbPic", QImage());
    EXPECT_TRUE(bag.isEmpty());
}

}  // namespace
