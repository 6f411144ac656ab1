! Reads every record of a data file under the run-time format (500F3.0) with the
! Fortran runtime, for comparison with records_bench.
program gfortran_read
  implicit none
  real :: x(500)
  integer :: n, ios
  character(len=4096) :: fname
  character(len=9) :: fmt
  double precision :: checksum
  fmt = '(500F3.0)'
  call get_command_argument(1, fname)
  open(10, file=trim(fname), status='old', action='read')
  n = 0
  checksum = 0
  do
    read(10, fmt, iostat=ios) x
    if (ios /= 0) exit
    n = n + 1
    checksum = checksum + x(1) + x(500)
  end do
  print '(A,I0,A,F0.0)', 'records ', n, ' checksum ', checksum
end program gfortran_read
