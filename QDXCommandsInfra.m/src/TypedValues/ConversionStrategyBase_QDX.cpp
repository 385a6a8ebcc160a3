// ConversionStrategyBase_QDX.cpp - Strategies that let a value of one strong type stand in for another.
#include "ConversionStrategy_QDX.h"

ConversionStrategyBase::~ConversionStrategyBase() = default;
