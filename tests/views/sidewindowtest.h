#pragma once

// What the side window tests share around each test function: an empty
// settings store at scale 1, scripted dialogs, and no model or connection
// left behind.

#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "tests/views/dock/listcontrollerfixture.h"

#include <QCoreApplication>

inline void startSideWindowTest()
{
    clearSettings();
    storeSettings({{"appUIScaleFactorSource", 1}, {"appUIScaleFactor", 0}});
    DialogService::setInstance(new ScriptedDialogService);
}

inline void endSideWindowTest()
{
    DialogService::setInstance(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TestDatabase::closeAll();
}
