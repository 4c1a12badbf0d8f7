#pragma once
#include <QString>
#include <QStringList>

// The pictures the progress report windows and the contact details window load from the
// edition resource library.
namespace learners {

// The pictures of one tab of a row: up, down and under the pointer.
struct TabPictures {
    const char* up;
    const char* down;
    const char* move;
};

inline constexpr char ReportBackgroundPicture[] = "GraphGraphbackground";
inline constexpr char ReportCloseUpPicture[] = "GraphCloseUp";
inline constexpr char ReportCloseDownPicture[] = "GraphCloseDown";
// The first main tab of the first and of the second window, the progress tab, the first
// section tab and "Sounds".
inline constexpr TabPictures FirstMainTabPictures{"TabButton1Up", "TabButton1Down", "TabButton1Move"};
inline constexpr TabPictures FirstMainTabPictures2{"TabButton1sUp", "TabButton1sDown", "TabButton1sMove"};
inline constexpr TabPictures ProgressTabPictures{"TabButton1LUp", "TabButton1LDown", "TabButton1LMove"};
inline constexpr TabPictures SectionTabPictures{"TabButton2up", "TabButton2Down", "TabButton2Move"};
inline constexpr TabPictures SoundsTabPictures{"TabButton3up", "TabButton3Down", "TabButton3Move"};
// `PictureInfo` of the contact details window.
inline constexpr char SendInfoPicture[] = "Mainform_BackGroundBig";

// Every picture name a progress window of that kind loads.
inline QStringList progressWindowPictureNames(bool productLine) {
    QStringList names{QLatin1String(ReportBackgroundPicture), QLatin1String(ReportCloseUpPicture),
                      QLatin1String(ReportCloseDownPicture)};
    for (const TabPictures& tab : {productLine ? FirstMainTabPictures : FirstMainTabPictures2,
                                   ProgressTabPictures, SectionTabPictures, SoundsTabPictures})
        names << QLatin1String(tab.up) << QLatin1String(tab.down) << QLatin1String(tab.move);
    return names;
}

}  // namespace learners
