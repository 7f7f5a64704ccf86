#pragma once

#include "engine/CleaningRun.h"

#include <QStringList>

// Records what a cleaning run shows and answers its question.
class RecordingView : public ICleanView
{
public:
    QStringList statuses;
    QList<int> progress;
    int questions = 0;
    bool answer = true;

    void SetStatus(const QString& text) override { statuses << text; }
    void SetProgress(int percent) override { progress << percent; }
    bool AskOverwrite() override
    {
        ++questions;
        return answer;
    }
};
