#pragma once

namespace com::kolta::deepfin {

// Shows the player notices (engine/base/PlayerNotice.h: a file moved aside, a save that failed) as a
// short line of text at the top of whatever scene runs, which fades away after a few seconds and never
// takes a touch. Checked a few times a second from the Director's scheduler.
void startNoticeToasts();

}  // namespace com::kolta::deepfin
