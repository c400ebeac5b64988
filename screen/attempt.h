#pragma once
// The scaling routine tries every single step on its own: a step the toolkit
// rejects by throwing is skipped, and the routine goes on with the next one.

namespace SCREENFONTSMALL {

template <class Step>
void Attempt(Step&& step) noexcept
{
    try {
        step();
    } catch (...) {
        // Skipped on purpose: a window that cannot be scaled fully is still shown.
    }
}

}  // namespace SCREENFONTSMALL
