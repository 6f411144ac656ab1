! Writes LINES report lines of ten values under (3X,10F10.4) with the Fortran
! runtime, the values those of write_bench, for comparison with it.
program gfortran_write
  implicit none
  real :: x(10)
  integer :: i, j, lines
  character(len=4096) :: fname
  character(len=32) :: arg
  call get_command_argument(1, fname)
  call get_command_argument(2, arg)
  read(arg, *) lines
  open(10, file=trim(fname), status='replace', action='write')
  do i = 1, lines
    do j = 1, 10
      x(j) = real(mod(int(i, 8) * 7919 + int(j, 8) * 104729, 2000003_8) - 1000001) / 997.0
    end do
    write(10, '(3X,10F10.4)') x
  end do
  close(10)
end program gfortran_write
