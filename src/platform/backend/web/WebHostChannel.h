// The host channel of the browser build: each call goes to the page's
// OnMsgByGame(sequence, method, args), in the shape of the Android host
// class (args an array of texts, null where absent). The page answers through
// the module's gemgrid_host_message, the entry of every host message. Calls
// are also kept when asked for (with the driver, whose "calls" reads them as
// from the recording host); a playing page keeps none.
#pragma once

#include "platform/host/RecordingHost.h"

namespace pf {

class WebHostChannel : public RecordingHost {
  public:
    explicit WebHostChannel(bool keepCalls) : keepCalls_(keepCalls) {}

    void CallStatic(int sequence, const std::string& method, const Args& args) override;

  private:
    bool keepCalls_;
};

}  // namespace pf
