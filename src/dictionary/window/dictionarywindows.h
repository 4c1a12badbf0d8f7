#pragma once
#include "contracts/dictionary.h"
#include "dictionary/window/dictionarywindowservices.h"

namespace dictionary {

// The dictionary windows the program opens through the contract: the dictionary window
// (`FormVelmoraDic`) and the pop-up word dictionary (`FormDic`), each made anew, loaded,
// activated and shown modally until it closes.
class DictionaryWindows : public contracts::Dictionary {
public:
    explicit DictionaryWindows(DictionaryWindowServices services) : services_(std::move(services)) {}

    void showDictionary(const QString& searchWord) override;
    QString showDictionaryForSoundName(const QString& searchWord) override;
    void showWordDictionary() override;

    // Gets each dictionary window as soon as it is shown (scripted runs and tests answer it).
    void setShownHook(std::function<void(QWidget&)> hook) { services_.shown = std::move(hook); }

private:
    DictionaryWindowServices services_;
};

}  // namespace dictionary
