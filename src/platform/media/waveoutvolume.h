#pragma once
#include <QObject>

namespace platform {

// The program's own output level, in place of the sound card's wave-out volume that the
// Windows program read and set: one 32-bit volume word, the left channel in its low 16 bits
// and the right channel in its high 16 bits, both at full level (0xFFFF) at start. The app
// owns one and hands it to everything that plays sound; players follow volumeChanged.
class WaveOutVolume : public QObject {
    Q_OBJECT
public:
    explicit WaveOutVolume(QObject* parent = nullptr);

    // The volume 0 to 32767: in effect half the right channel's level.
    qint32 getWaveOutVolume() const;

    // Sets both channels to 2 x volume, the left one to 2 x volume + 1 from 16384 on; 32767 sets
    // both to full level. Values outside 0 to 32767 are brought into that range.
    void setWaveOutVolume(qint32 volume);

    void setVolumeWord(quint32 word);

    // The level for an audio output, 0.0 to 1.0: the mean of the two channels.
    double outputLevel() const;

signals:
    void volumeChanged(double outputLevel);

private:
    quint32 word_ = 0xFFFFFFFFu;
};

// The volume a volume word reads as (the rule of the wave-out reading: halves to even for a
// word that is non-negative as a signed value, the integer part otherwise).
qint32 volumeFromWord(quint32 word);

// The volume word that setting a volume 0 to 32767 gives.
quint32 wordFromVolume(qint32 volume);

}  // namespace platform
