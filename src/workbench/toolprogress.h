#pragma once
#include <QString>
#include <functional>

namespace workbench {

// Gets the workbench's caption after each file a tool has done; the window shows it and lets
// pending window events run, so it stays responsive during a long run.
using CaptionProgress = std::function<void(const QString& caption)>;

// "3 From 10": the caption most tools show.
QString fromCaption(int index, int count);

}  // namespace workbench
