#pragma once

namespace tavimo {

// Qt's remarks on the machine it runs on, which the user did not cause and need not act on (no
// XDG_RUNTIME_DIR under sudo, su, cron or a container, or one with other permissions than Qt
// likes), stay off standard error; every other message of Qt goes where it went. Call before the
// Qt application is made.
void KeepQtNoiseOffStandardError();

}  // namespace tavimo
