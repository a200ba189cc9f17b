/*
 * Draws num different values from a range of exactly num, which gives a permutation.
 */
#include "Scripts/Common/CalculateUtil.h"

#include "Scripts/Common/CommonUtil.h"

namespace Scripts::Common {

void CalculateUtil::MakeRandomIntList(std::vector<int>& randList, int num) {
    randList = CommonUtil::GetRandomArray(num, 0, num);
}

}  // namespace Scripts::Common
