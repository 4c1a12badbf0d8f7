/*
 * Checks the conversion between a packed word of two 16-bit channel levels and one volume from 0
 * to 32767, then an object that keeps such a volume and signals its changes.
 */
#include "platform/media/waveoutvolume.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace platform;

namespace {

TEST(WaveOutVolume, ReadAndSetTable) {
    struct Row {
        quint32 word;
        qint32 volume;
    };
    const Row reads[] = {
        {0xFFFFFFFFu, 32767},                        // both channels full
        {0x00000000u, 0},     {0x7FFE7FFEu, 16383},  // both 32766
        {0x80008001u, 16383},                        // right 32768, left 32769: the reading truncates
        {0xFFFEFFFFu, 32766},
    };
    for (const Row& row : reads)
        EXPECT_EQ(volumeFromWord(row.word), row.volume) << std::hex << row.word;

    // Full volume needs its own word: the 2x and 2x + 1 rule would give 0xFFFEFFFF for 32767,
    // which reads back as 32766 in the table above. Values outside the range are held to its ends,
    // so -5 sets 0 and 40000 sets full.
    const Row sets[] = {
        {0x7FFE7FFEu, 16383},  // both channels 2x
        {0x80008001u, 16384},  // right 2x, left 2x + 1
        {0xFFFFFFFFu, 32767},  // full volume can be set
        {0x00000000u, 0},     {0x00000000u, -5}, {0xFFFFFFFFu, 40000},
    };
    for (const Row& row : sets)
        EXPECT_EQ(wordFromVolume(row.volume), row.word) << row.volume;
}

TEST(WaveOutVolume, OwnLevelFollowsSetting) {
    WaveOutVolume volume;
    EXPECT_EQ(volume.getWaveOutVolume(), 32767);
    EXPECT_DOUBLE_EQ(volume.outputLevel(), 1.0);
    QSignalSpy changed(&volume, &WaveOutVolume::volumeChanged);
    volume.setWaveOutVolume(0);
    EXPECT_EQ(volume.getWaveOutVolume(), 0);
    EXPECT_DOUBLE_EQ(volume.outputLevel(), 0.0);
    volume.setWaveOutVolume(32767);
    EXPECT_EQ(volume.getWaveOutVolume(), 32767);
    EXPECT_NEAR(volume.outputLevel(), 1.0, 1e-4);
    // One signal for the drop to 0 and one for the return to full.
    ASSERT_EQ(changed.size(), 2);
    volume.setWaveOutVolume(32767);
    EXPECT_EQ(changed.size(), 2);  // no change, no signal
}

}  // namespace
