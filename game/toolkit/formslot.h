// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

#include "game/toolkit/window.h"

#include <functional>
#include <memory>

namespace tk {

// A secondary window that is built afresh from its design on every opening and
// discarded when it closes; a dialog of the window that opens it.
template <typename Form>
class FormSlot {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    FormSlot(Window &owner, Factory make) : m_owner(owner), m_make(std::move(make)) {}
    FormSlot(const FormSlot &) = delete;
    FormSlot &operator=(const FormSlot &) = delete;

    // Opens a new window, or brings the open one to the front untouched.
    Form &show()
    {
        if (!m_form) {
            m_form = m_make();
            m_form->setOwner(m_owner);
            // After whatever the window itself does on closing.
            m_form->onClosed = [this, own = std::move(m_form->onClosed)] {
                if (own)
                    own();
                // Closing usually comes from one of the window's own handlers, which is
                // still running, so the window goes once the event loop is back.
                m_form.release()->deleteLater();
            };
        }
        Form &form = *m_form;
        form.show();
        return form;
    }

    // The open window, or null.
    Form *get() const { return m_form.get(); }

private:
    Window &m_owner;
    Factory m_make;
    std::unique_ptr<Form> m_form;
};

} // namespace tk
