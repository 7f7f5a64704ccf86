#pragma once

#include "engine/CleaningRun.h"
#include "engine/clsListEmu.h"

#include <QStringList>

// A file list holding paths, in order.
inline clsListEmu ListOf(const QStringList& paths)
{
    clsListEmu list;
    for (const QString& path : paths)
        list.AddItem(path);
    return list;
}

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
