/*
 * Callers reach Show through the inherited `current` handle, which may be empty.
 */
#pragma once

#include "shell/needs/need.h"

namespace kestrow {

class IAdLadder : public Need<IAdLadder> {
 public:
  virtual void Show() = 0;
};

}  // namespace kestrow
