// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the training engine asks the word window: the program's window implements it, tests a
// small fake. Everything else the engine tells through its signals; where the word stands is the
// window's own business.
class TrainingView
{
public:
    virtual ~TrainingView() = default;

    // Whether the word area holds a text now: the word drawn last, or the text a new window's word
    // label is made with. A training that finds one at its first tick opens with a blank.
    virtual bool holdsText() const = 0;
    virtual bool isWordWindowShown() const = 0;
};
